import { faCircleExclamation } from '@fortawesome/free-solid-svg-icons';
import Stack from '@mui/material/Stack';
import Typography from '@mui/material/Typography';
import { Component, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router-dom';
import { HeaderBar } from './HeaderBar';
import { Icon } from './Icon';
import { ScreenCodeMissing } from './lazyScreen';
import { PageLayout } from './PageLayout';
import { PrimaryButton } from './PrimaryButton';

/** How a screen failed: its code could not be read, or it threw while drawing. */
type Failure = 'codeMissing' | 'drawing';

interface CatchProps {
  /** A new value ends the failure, so the next navigation draws its screen afresh. */
  resetKey: string;
  fallback: (failure: Failure) => ReactNode;
  children: ReactNode;
}

interface CatchState {
  failure: Failure | null;
  resetKey: string;
}

/** React offers catching a render failure to class components only. */
class CatchFailure extends Component<CatchProps, CatchState> {
  state: CatchState = { failure: null, resetKey: this.props.resetKey };

  static getDerivedStateFromError(error: unknown): Partial<CatchState> {
    return { failure: error instanceof ScreenCodeMissing ? 'codeMissing' : 'drawing' };
  }

  static getDerivedStateFromProps(props: CatchProps, state: CatchState): Partial<CatchState> | null {
    return props.resetKey === state.resetKey ? null : { failure: null, resetKey: props.resetKey };
  }

  render() {
    return this.state.failure ? this.props.fallback(this.state.failure) : this.props.children;
  }
}

// A page whose screens' code cannot be read (the program's files changed under it) is loaded
// again from the program's files; any other failure starts over from the first screen.
function ScreenFailure({ failure }: { failure: Failure }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const action =
    failure === 'codeMissing'
      ? { text: t('error.screenCodeMissing'), title: t('reload'), onClick: () => location.reload() }
      : { text: t('error.screenFailed'), title: t('backToStart'), onClick: () => navigate('/') };
  return (
    <PageLayout header={<HeaderBar />}>
      <Stack alignItems="center" spacing={3} sx={{ m: 'auto', width: 450, textAlign: 'center' }}>
        <Typography component="span" sx={{ fontSize: 64, color: 'warning.main', lineHeight: 1 }}>
          <Icon icon={faCircleExclamation} />
        </Typography>
        <Typography variant="title1" component="p">
          {action.text}
        </Typography>
        <PrimaryButton title={action.title} onClick={action.onClick} />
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
    <CatchFailure resetKey={key} fallback={(failure) => <ScreenFailure failure={failure} />}>
      {children}
    </CatchFailure>
  );
}
