// The slice of the Web Audio API the tones need, so tests can pass a fake context.
export interface ToneSource {
  buffer: AudioBuffer | null;
  onended: ((this: never, event: Event) => unknown) | null;
  connect(destination: AudioNode): unknown;
  start(): void;
  stop(): void;
}

export interface ToneContext {
  readonly destination: AudioNode;
  readonly state: AudioContextState;
  createBufferSource(): ToneSource;
  resume(): Promise<void>;
}

export type ToneName = 'answer' | 'beep' | 'button' | 'countdown';

export interface ExclusivePlayer {
  /** Plays the buffer from its start, once, after stopping whatever tone still sounds. */
  play(name: ToneName, buffer: AudioBuffer): void;
  /** Stops the named tone if it still sounds. */
  stop(name: ToneName): void;
}

/** At most one tone sounds: starting any tone cuts every other one. */
export function createExclusivePlayer(context: ToneContext): ExclusivePlayer {
  const sounding = new Map<ToneName, ToneSource>();

  const stop = (name: ToneName) => {
    const source = sounding.get(name);
    if (!source) return;
    sounding.delete(name);
    source.stop();
  };

  const play = (name: ToneName, buffer: AudioBuffer) => {
    for (const playing of [...sounding.keys()]) stop(playing);
    // A context made before the first user gesture may start suspended.
    if (context.state === 'suspended') void context.resume();
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = () => {
      if (sounding.get(name) === source) sounding.delete(name);
    };
    sounding.set(name, source);
    source.start();
  };

  return { play, stop };
}
