import { createExclusivePlayer, type ToneContext, type ToneName } from './exclusivePlayer';

const CLIPS: Record<ToneName, string> = {
  answer: '/tones/answer.mp3',
  beep: '/tones/beep.mp3',
  button: '/tones/button.mp3',
  countdown: '/tones/countdown.mp3',
};

export interface SoundEffectsApi {
  playAnswerSound(): void;
  playBeepSound(): void;
  playButtonSound(): void;
  playCountdownSound(): void;
}

export interface SoundEffectsSetup {
  context: ToneContext;
  /** Fetches and decodes one clip. */
  loadClip(url: string): Promise<AudioBuffer>;
  /** Read at every play, so a change of the switch applies to the next tone. */
  isSoundOn(): boolean;
}

/** Loads every clip once; until a clip has arrived its tone is silent. */
export function createSoundEffects({ context, loadClip, isSoundOn }: SoundEffectsSetup): {
  effects: SoundEffectsApi;
  loaded: Promise<void>;
} {
  const player = createExclusivePlayer(context);
  const buffers = new Map<ToneName, AudioBuffer>();
  const loaded = Promise.all(
    (Object.keys(CLIPS) as ToneName[]).map(async (name) => {
      try {
        buffers.set(name, await loadClip(CLIPS[name]));
      } catch (error) {
        console.error(`sound: cannot load ${CLIPS[name]}`, error);
      }
    }),
  ).then(() => undefined);

  const playIfOn = (name: ToneName) => {
    const buffer = buffers.get(name);
    if (buffer && isSoundOn()) player.play(name, buffer);
  };

  return {
    loaded,
    effects: {
      playAnswerSound: () => playIfOn('answer'),
      // A beep still sounding is cut even with sound off, then restarted when on.
      playBeepSound: () => {
        player.stop('beep');
        playIfOn('beep');
      },
      playButtonSound: () => playIfOn('button'),
      playCountdownSound: () => playIfOn('countdown'),
    },
  };
}

let active: SoundEffectsApi | null = null;

/** Called once at start-up; before it (and where Web Audio is missing) every tone is silent. */
export function startSoundEffects(isSoundOn: () => boolean): void {
  if (active || typeof AudioContext === 'undefined') return;
  const context = new AudioContext();
  const loadClip = async (url: string) => {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    return context.decodeAudioData(await response.arrayBuffer());
  };
  active = createSoundEffects({ context, loadClip, isSoundOn }).effects;
}

export const SoundEffects: SoundEffectsApi = {
  playAnswerSound: () => active?.playAnswerSound(),
  playBeepSound: () => active?.playBeepSound(),
  playButtonSound: () => active?.playButtonSound(),
  playCountdownSound: () => active?.playCountdownSound(),
};
