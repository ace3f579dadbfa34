import { localDateKey } from '../../exercises/statistics';

/** The local day of a notification's time stamp, "YYYY-MM-DD"; ISO text or milliseconds. */
export function notificationDate(createdAt: string): string {
  const moment = new Date(/^\d+$/.test(createdAt) ? Number(createdAt) : createdAt);
  return Number.isNaN(moment.getTime()) ? createdAt : localDateKey(moment);
}
