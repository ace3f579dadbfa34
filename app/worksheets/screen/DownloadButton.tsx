import { PrimaryButton } from '../../frame';
import { FIXED_TEXTS } from './fixedTexts';

/**
 * "Хариу татах", with the share of the document drawn so far while one is being made. It stays
 * pressable meanwhile: every press makes its own document.
 */
export function DownloadButton({ progress, onPress }: { progress: number | null; onPress(): void }) {
  const title = progress === null ? FIXED_TEXTS.download : `${FIXED_TEXTS.download} ${Math.round(progress * 100)}%`;
  return <PrimaryButton title={title} minWidth={200} onClick={onPress} />;
}
