import { useAppSelector } from '../../store';
import { AnswerField, TableRun } from '../run';
import { fingerProblems } from './fingerProblems';
import { HandsStage } from './HandsStage';
import { HandsStrip } from './HandsStrip';

const MAX_ANSWER_LENGTH = 2;

/** Lit fingers are shown; the child types the number they count. */
export function FingerReadPlayer() {
  const settings = useAppSelector((state) => state.fingerSettings);
  return (
    <TableRun
      generate={() => fingerProblems(settings)}
      problemCount={settings.problemCount}
      speed={settings.speed}
      maxAnswerLength={MAX_ANSWER_LENGTH}
      writeProblem={(number) => <HandsStrip width={90} height={50} type={settings.type} value={Number(number)} />}
      page={(number, sequence) => (
        <>
          <AnswerField value={sequence.answer} onChange={sequence.onChangeAnswer} width={200} />
          <HandsStage type={settings.type} value={Number(number)} />
        </>
      )}
    />
  );
}
