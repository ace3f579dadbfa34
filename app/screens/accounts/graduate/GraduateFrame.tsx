import type { ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { AccountPage } from '../layout/AccountPage';
import { FormBody } from '../layout/FormBody';
import { Logo } from '../layout/Logo';

/** The graduate sign-in and registration page: logo and form in the card, one link line under it. */
export function GraduateFrame({
  loading,
  onSubmit,
  band,
  children,
}: {
  loading: boolean;
  onSubmit: () => void;
  band: ReactNode;
  children?: ReactNode;
}) {
  const navigate = useNavigate();
  return (
    <FormBody onSubmit={onSubmit}>
      <AccountPage onBack={() => navigate('/')} loading={loading} band={band}>
        <Logo />
        {children}
      </AccountPage>
    </FormBody>
  );
}
