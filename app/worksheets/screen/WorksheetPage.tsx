import type { ReactNode } from 'react';
import { BackButton, HeaderBar, PageLayout, UserBadge } from '../../frame';

/** The worksheet screen's page: a way back and the user in the header. */
export function WorksheetPage({ onBack, children }: { onBack?: () => void; children?: ReactNode }) {
  return (
    <PageLayout
      header={
        <HeaderBar>
          <BackButton onBack={onBack} />
          <UserBadge />
        </HeaderBar>
      }
    >
      {children}
    </PageLayout>
  );
}
