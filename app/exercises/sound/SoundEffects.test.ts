import type { ToneContext, ToneSource } from './exclusivePlayer';
import { createSoundEffects, type SoundEffectsApi } from './SoundEffects';

/** A fake Web Audio context that writes "start <clip>" and "stop <clip>" into a log. */
function fakeContext(log: string[]) {
  const sources: ToneSource[] = [];
  const context: ToneContext = {
    destination: {} as AudioNode,
    state: 'running',
    resume: async () => {},
    createBufferSource() {
      const source: ToneSource = {
        buffer: null,
        onended: null,
        connect: () => undefined,
        start: () => log.push(`start ${clipOf(source)}`),
        stop: () => log.push(`stop ${clipOf(source)}`),
      };
      sources.push(source);
      return source;
    },
  };
  return { context, sources };
}

const clipOf = (source: ToneSource) =>
  (source.buffer as unknown as { url: string }).url.replace(/^\/tones\/|\.mp3$/g, '');

async function setUp({ failing }: { failing?: string } = {}) {
  const log: string[] = [];
  const sound = { on: true };
  const { context, sources } = fakeContext(log);
  const { effects, loaded } = createSoundEffects({
    context,
    isSoundOn: () => sound.on,
    loadClip: async (url) => {
      if (url === failing) throw new Error('not found');
      return { url } as unknown as AudioBuffer;
    },
  });
  await loaded;
  return { effects, log, sound, sources };
}

type Step = keyof SoundEffectsApi | 'soundOff' | 'soundOn';

describe('SoundEffects', () => {
  test.each<{ name: string; steps: Step[]; expected: string[] }>([
    {
      name: 'each operation plays its own clip',
      steps: ['playAnswerSound', 'playButtonSound', 'playCountdownSound'],
      expected: ['start answer', 'stop answer', 'start button', 'stop button', 'start countdown'],
    },
    {
      name: 'a second beep cuts and restarts the first',
      steps: ['playBeepSound', 'playBeepSound'],
      expected: ['start beep', 'stop beep', 'start beep'],
    },
    {
      name: 'the answer chime cuts a beep still sounding',
      steps: ['playBeepSound', 'playAnswerSound'],
      expected: ['start beep', 'stop beep', 'start answer'],
    },
    {
      name: 'with sound off nothing plays',
      steps: ['soundOff', 'playAnswerSound', 'playBeepSound', 'playButtonSound', 'playCountdownSound'],
      expected: [],
    },
    {
      name: 'sound switched off cuts a sounding beep at the next beep, but not other tones',
      steps: ['playBeepSound', 'soundOff', 'playAnswerSound', 'playBeepSound'],
      expected: ['start beep', 'stop beep'],
    },
    {
      name: 'switching sound on makes the next beep audible',
      steps: ['soundOff', 'playBeepSound', 'soundOn', 'playBeepSound'],
      expected: ['start beep'],
    },
  ])('$name', async ({ steps, expected }) => {
    const { effects, log, sound } = await setUp();
    for (const step of steps) {
      if (step === 'soundOff') sound.on = false;
      else if (step === 'soundOn') sound.on = true;
      else effects[step]();
    }
    expect(log).toEqual(expected);
  });

  test('a tone that has ended is not stopped again by the next one', async () => {
    const { effects, log, sources } = await setUp();
    effects.playCountdownSound();
    sources[0].onended?.call(undefined as never, new Event('ended'));
    effects.playCountdownSound();
    expect(log).toEqual(['start countdown', 'start countdown']);
  });

  test('a clip that fails to load stays silent while the others play', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { effects, log } = await setUp({ failing: '/tones/beep.mp3' });
    effects.playBeepSound();
    effects.playAnswerSound();
    expect(log).toEqual(['start answer']);
    expect(error).toHaveBeenCalledOnce();
  });
});
