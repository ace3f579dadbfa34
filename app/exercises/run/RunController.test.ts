import { act, renderHook } from '@testing-library/react';
import { SoundEffects } from '../sound/SoundEffects';
import { secondsWithTwoDecimals, useRunController } from './RunController';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function controller(maxStep: number) {
  return renderHook(() => useRunController(maxStep)).result;
}

describe('useRunController', () => {
  test('a flashed run: countdown, numbers, answer, finish, then a retry starts afresh', () => {
    const chime = vi.spyOn(SoundEffects, 'playAnswerSound');
    const run = controller(3);
    expect(run.current).toMatchObject({ step: 0, spentTime: 0, allAnswers: [] });

    vi.advanceTimersByTime(3000);
    act(() => run.current.onFinishCountDown());
    expect(run.current.step).toBe(1);
    act(() => run.current.increaseStep());
    expect(run.current.step).toBe(2);

    vi.advanceTimersByTime(12_345);
    act(() => run.current.onChangeAllAnswers('15'));
    act(() => run.current.onForceFinish());
    expect(run.current).toMatchObject({ step: 3, spentTime: 12.35, allAnswers: ['15'] });
    expect(chime).toHaveBeenCalledOnce();

    act(() => run.current.onRetry());
    expect(run.current).toMatchObject({ step: 0, allAnswers: [], spentTime: 12.35 });

    act(() => run.current.onFinishCountDown());
    vi.advanceTimersByTime(2_004);
    act(() => run.current.onForceFinish());
    expect(run.current).toMatchObject({ step: 3, spentTime: 2 });
  });

  test('finishing from the first answering step jumps to the results', () => {
    const run = controller(2);
    act(() => run.current.onFinishCountDown());
    act(() => run.current.onChangeAllAnswers('1'));
    act(() => run.current.onChangeAllAnswers('2'));
    act(() => run.current.onForceFinish());
    expect(run.current).toMatchObject({ step: 2, allAnswers: ['1', '2'] });
  });

  test.each([
    [12_344.9, 12.34],
    [12_345, 12.35],
    [1_005, 1.01],
    [999.4, 1],
    [0, 0],
    [600_000, 600],
  ])('%d ms are %d seconds', (milliseconds, seconds) => {
    expect(secondsWithTwoDecimals(milliseconds)).toBe(seconds);
  });
});
