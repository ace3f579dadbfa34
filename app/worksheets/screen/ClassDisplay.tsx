import { Countdown, NumberFlasher } from '../../exercises/run';
import { BackButton, FullScreenButton, HeaderBar, PageLayout, useFullScreen } from '../../frame';

export interface ClassDisplayProps {
  /** The countdown before the numbers, rather than the numbers. */
  counting: boolean;
  numbers: readonly bigint[];
  speed: number;
  onCounted(): void;
  /** After the last number, or on the way back. */
  onDone(): void;
}

/**
 * One row shown to the class: the countdown, then its numbers. Either may be put on the whole
 * screen for a projector, where the numbers grow to fill it; full screen lasts from the countdown
 * through the numbers and ends with them.
 */
export function ClassDisplay({ counting, numbers, speed, onCounted, onDone }: ClassDisplayProps) {
  const fullScreen = useFullScreen();
  const fullScreenButton = <FullScreenButton fullScreen={fullScreen} />;
  if (counting) return <Countdown onFinish={onCounted} headerEnd={fullScreenButton} />;
  return (
    <PageLayout
      backgroundColor="bg.main"
      fillWindow={fullScreen.active}
      header={
        <HeaderBar>
          <BackButton onBack={onDone} />
          {fullScreenButton}
        </HeaderBar>
      }
    >
      <NumberFlasher numbers={numbers} speed={speed} onFinish={onDone} fill={fullScreen.active} />
    </PageLayout>
  );
}
