import { useTranslation } from 'react-i18next';
import type { AnswerDirection } from '../../store';
import { StepperSelect } from './StepperSelect';

const DIRECTIONS: readonly AnswerDirection[] = ['leftToRight', 'rightToLeft'];

/** The way the answer's digits are written in. */
export function AnswerDirectionSelect({
  value,
  onChange,
}: {
  value: AnswerDirection;
  onChange: (value: AnswerDirection) => void;
}) {
  const { t } = useTranslation();
  return (
    <StepperSelect
      label="settings.writeAnswer"
      buttons="arrow"
      options={DIRECTIONS.map((direction) => ({ value: direction, text: t(`settings.${direction}`) }))}
      value={value}
      onChange={onChange}
    />
  );
}
