// Which record and actions each flashed exercise's panel is bound to.
import type { PayloadActionCreator } from '@reduxjs/toolkit';
import type { TranslationKey } from '../../i18n';
import {
  changeAddNumbers,
  changeAdditionAndSubtractionAnswerLimit,
  changeAdditionAndSubtractionMaxDigit,
  changeAdditionAndSubtractionMinDigit,
  changeAdditionAndSubtractionNumberCount,
  changeAdditionAndSubtractionSpeed,
  changeAdditionAnswerLimit,
  changeAdditionMaxDigit,
  changeAdditionMinDigit,
  changeAdditionNumberCount,
  changeAdditionNumbers,
  changeAdditionSpeed,
  changeSubNumbers,
  changeSubtractionAnswerLimit,
  changeSubtractionMaxDigit,
  changeSubtractionMinDigit,
  changeSubtractionNumberCount,
  changeSubtractionNumbers,
  changeSubtractionSpeed,
  type AdditionSettings,
  type DigitSelection,
  type RootState,
} from '../../store';

export type FlashExercise = 'addition' | 'subtraction' | 'additionAndSubtraction';

/** The fields the three records share. */
type FlashRecord = Pick<AdditionSettings, 'numberCount' | 'minDigit' | 'maxDigit' | 'speed' | 'answerLimit'>;

export interface DigitBinding {
  title: TranslationKey;
  read: (state: RootState) => DigitSelection;
  change: PayloadActionCreator<DigitSelection>;
}

export interface FlashBinding {
  record: (state: RootState) => FlashRecord;
  digits: DigitBinding[];
  numberCount: PayloadActionCreator<number>;
  minDigit: PayloadActionCreator<number>;
  maxDigit: PayloadActionCreator<number>;
  speed: PayloadActionCreator<number>;
  answerLimit: PayloadActionCreator<number | null>;
}

export const FLASH_BINDINGS: Record<FlashExercise, FlashBinding> = {
  addition: {
    record: (state) => state.additionSettings,
    digits: [
      {
        title: 'settings.digitToUse',
        read: (state) => state.additionSettings.numbers,
        change: changeAdditionNumbers,
      },
    ],
    numberCount: changeAdditionNumberCount,
    minDigit: changeAdditionMinDigit,
    maxDigit: changeAdditionMaxDigit,
    speed: changeAdditionSpeed,
    answerLimit: changeAdditionAnswerLimit,
  },
  subtraction: {
    record: (state) => state.subtractionSettings,
    digits: [
      {
        title: 'settings.digitToUse',
        read: (state) => state.subtractionSettings.numbers,
        change: changeSubtractionNumbers,
      },
    ],
    numberCount: changeSubtractionNumberCount,
    minDigit: changeSubtractionMinDigit,
    maxDigit: changeSubtractionMaxDigit,
    speed: changeSubtractionSpeed,
    answerLimit: changeSubtractionAnswerLimit,
  },
  additionAndSubtraction: {
    record: (state) => state.additionAndSubtractionSettings,
    digits: [
      {
        title: 'settings.digitToUseAdd',
        read: (state) => state.additionAndSubtractionSettings.addNumbers,
        change: changeAddNumbers,
      },
      {
        title: 'settings.digitToUseSub',
        read: (state) => state.additionAndSubtractionSettings.subNumbers,
        change: changeSubNumbers,
      },
    ],
    numberCount: changeAdditionAndSubtractionNumberCount,
    minDigit: changeAdditionAndSubtractionMinDigit,
    maxDigit: changeAdditionAndSubtractionMaxDigit,
    speed: changeAdditionAndSubtractionSpeed,
    answerLimit: changeAdditionAndSubtractionAnswerLimit,
  },
};
