import type { TFunction } from 'i18next';
import type { AnswerDirection } from '../../store';
import type { StepperOption } from './options';

const DIRECTIONS: readonly AnswerDirection[] = ['leftToRight', 'rightToLeft'];

export function directionOptions(t: TFunction): StepperOption<AnswerDirection>[] {
  return DIRECTIONS.map((direction) => ({ value: direction, text: t(`settings.${direction}`) }));
}
