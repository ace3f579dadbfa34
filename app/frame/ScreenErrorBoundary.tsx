import { faCircleExclamation } from '@fortawesome/free-solid-svg-icons';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { Component, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router-dom';
import { HeaderBar } from './HeaderBar';
import { Icon } from './Icon';
import { PageLayout } from './PageLayout';
import { PrimaryButton } from './PrimaryButton';

interface CatchProps {
  /** A new value ends the failure, so the next navigation draws its screen afresh. */
  resetKey: string;
  fallback: ReactNode;
  children: ReactNode;
}

interface CatchState {
  failed: boolean;
  resetKey: string;
}

/** React offers catching a render failure to class components only. */
class CatchFailure extends Component<CatchProps, CatchState> {
  state: CatchState = { failed: false, resetKey: this.props.resetKey };

  static getDerivedStateFromError(): Partial<CatchState> {
    return { failed: true };
  }

  static getDerivedStateFromProps(props: CatchProps, state: CatchState): Partial<CatchState> | null {
    return props.resetKey === state.resetKey ? null : { failed: false, resetKey: props.resetKey };
  }

  render() {
    return this.state.failed ? this.props.fallback : this.props.children;
  }
}

function ScreenFailure() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  return (
    <PageLayout header={<HeaderBar />}>
      <Stack alignItems="center" spacing={3} sx={{ m: 'auto', width: 450, textAlign: 'center' }}>
        <Typography component="span" sx={{ fontSize: 64, color: 'warning.main', lineHeight: 1 }}>
          <Icon icon={faCircleExclamation} />
        </Typography>
        <Typography variant="title1" component="p">
          {t('error.screenFailed')}
        </Typography>
        <PrimaryButton title={t('backToStart')} onClick={() => navigate('/')} />
      </Stack>
    </PageLayout>
  );
}

/**
 * A screen that throws shows a friendly page with a way back to the start instead of a blank
 * window; any navigation, that button's included, tries the screens again. React logs the error.
 */
export function ScreenErrorBoundary({ children }: { children: ReactNode }) {
  const { key } = useLocation();
  return (
    <CatchFailure resetKey={key} fallback={<ScreenFailure />}>
      {children}
    </CatchFailure>
  );
}
