import { BackButton, HeaderBar, PageLayout } from '../../screens/frame';

/** Stands in for a player that is not written yet: an empty run page with the back button. */
export function PlayerPlaceholder() {
  return (
    <PageLayout
      backgroundColor="bg.main"
      header={
        <HeaderBar>
          <BackButton />
        </HeaderBar>
      }
    />
  );
}
