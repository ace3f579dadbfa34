// The card's light follows today's practice record; the rules live with the practice statistics.
export { localDateKey, practisedMinutes, statusLightPicture } from '../statistics';
