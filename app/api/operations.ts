// The operations the application sends to the centre's server, each sent under its own name.
// Root fields without a selection return a plain value the callers do not read.
import { gql, type TypedDocumentNode } from '@apollo/client';
import type { ProgramKey } from '../store';

export type SignInStatus = 'success' | 'failed';

/** Plain value of a root field without a selection; its content is the server's own. */
type Acknowledgement = unknown;

type NoVariables = Record<string, never>;

export interface UserLoginInput2 {
  params: { username: string; password: string };
  userInfo: Record<string, never>;
}

export interface StudentLoginInput {
  studentCode: string;
  softwareCode: 'ZINTARO_MATH';
}

export interface TeacherLoginInput {
  username: string;
  password: string;
  softwareCode: 'ZINTARO_MATH';
}

export interface SoftwareLogInput2 {
  exercise: ProgramKey;
  wrong: number;
  correct: number;
  spentMinutes: number;
}

export interface Notification {
  id: string;
  title: string;
  body: string;
  read: boolean;
  createdAt: string;
}

export const REGISTER_USER: TypedDocumentNode<
  { registerUser: { id: string; fullName: string; email: string; activated: boolean } },
  { username: string; password: string; name: string }
> = gql`
  mutation REGISTER_USER($username: String!, $password: String!, $name: String!) {
    registerUser(username: $username, password: $password, name: $name) {
      id
      fullName
      email
      activated
    }
  }
`;

export const USER_LOGIN: TypedDocumentNode<
  {
    userLoginV2: {
      status: SignInStatus;
      reason: string | null;
      userData: {
        accessToken: string;
        refreshToken: string;
        user: { id: string; fullName: string | null; email: string | null; activated: boolean; userNo: string };
      } | null;
    };
  },
  { input: UserLoginInput2 }
> = gql`
  mutation USER_LOGIN($input: UserLoginInput2!) {
    userLoginV2(input: $input) {
      status
      reason
      userData {
        accessToken
        refreshToken
        user {
          id
          fullName
          email
          activated
          userNo
        }
      }
    }
  }
`;

export const ACTIVATE_USER: TypedDocumentNode<
  { activateUser: { id: string } },
  { username: string; activationCode: string }
> = gql`
  mutation ACTIVATE_USER($username: String!, $activationCode: String!) {
    activateUser(username: $username, activationCode: $activationCode) {
      id
    }
  }
`;

export const RESEND_ACTIVATION_CODE: TypedDocumentNode<
  { resendActivationCode: Acknowledgement },
  { username: string }
> = gql`
  mutation RESEND_ACTIVATION_CODE($username: String!) {
    resendActivationCode(username: $username)
  }
`;

export const RECOVER_PASSWORD: TypedDocumentNode<{ recoverPassword: Acknowledgement }, { username: string }> = gql`
  mutation RECOVER_PASSWORD($username: String!) {
    recoverPassword(username: $username)
  }
`;

export const CHANGE_USER_PASSWORD: TypedDocumentNode<
  { changeUserPassword: Acknowledgement },
  { username: string; activationCode: string; password: string }
> = gql`
  mutation CHANGE_USER_PASSWORD($username: String!, $activationCode: String!, $password: String!) {
    changeUserPassword(username: $username, activationCode: $activationCode, password: $password)
  }
`;

export const USER_LOGOUT: TypedDocumentNode<{ userLogout: Acknowledgement }, NoVariables> = gql`
  mutation USER_LOGOUT {
    userLogout
  }
`;

export const USER_VERIFY_ACCESS_TOKEN: TypedDocumentNode<{ userVerifyAccessToken: Acknowledgement }, NoVariables> = gql`
  query USER_VERIFY_ACCESS_TOKEN {
    userVerifyAccessToken
  }
`;

export const SOFTWARE_STUDENT_LOGIN: TypedDocumentNode<
  {
    softwareStudentLoginV2: {
      status: SignInStatus;
      reason: string | null;
      data: {
        token: string;
        refreshToken: string;
        student: { id: string; code: string; firstName: string; lastName: string };
      } | null;
    };
  },
  { input: StudentLoginInput }
> = gql`
  mutation SOFTWARE_STUDENT_LOGIN($input: StudentLoginInput!) {
    softwareStudentLoginV2(input: $input) {
      status
      reason
      data {
        token
        refreshToken
        student {
          id
          code
          firstName
          lastName
        }
      }
    }
  }
`;

export const TEACHER_LOGIN: TypedDocumentNode<
  {
    teacherLogin: {
      reason: string | null;
      status: SignInStatus;
      token: string | null;
      refreshToken: string | null;
      admin: { id: string; fullName: string } | null;
    };
  },
  { input: TeacherLoginInput }
> = gql`
  mutation TEACHER_LOGIN($input: TeacherLoginInput!) {
    teacherLogin(input: $input) {
      reason
      status
      token
      refreshToken
      admin {
        id
        fullName
      }
    }
  }
`;

export const SOFTWARE_USER_LOGOUT: TypedDocumentNode<{ softwareUserLogout: Acknowledgement }, NoVariables> = gql`
  mutation SOFTWARE_USER_LOGOUT {
    softwareUserLogout
  }
`;

export const SOFTWARE_USER_VERIFY_ACCESS_TOKEN: TypedDocumentNode<
  { softwareUserVerifyAccessToken: Acknowledgement },
  NoVariables
> = gql`
  query SOFTWARE_USER_VERIFY_ACCESS_TOKEN {
    softwareUserVerifyAccessToken
  }
`;

export const RESTORE_CODE: TypedDocumentNode<{ restoreCode: Acknowledgement }, { email: string }> = gql`
  mutation RESTORE_CODE($email: String!) {
    restoreCode(email: $email)
  }
`;

export const NOTIFICATIONS: TypedDocumentNode<{ notifications: Notification[] }, { userId: string }> = gql`
  query NOTIFICATIONS($userId: ID!) {
    notifications(userId: $userId) {
      id
      title
      body
      read
      createdAt
    }
  }
`;

export const READ_NOTIFICATION: TypedDocumentNode<
  { readNotification: { id: string } },
  { notificationId: string }
> = gql`
  mutation READ_NOTIFICATION($notificationId: ID!) {
    readNotification(notificationId: $notificationId) {
      id
    }
  }
`;

export const DELETE_NOTIFICATION: TypedDocumentNode<
  { deleteNotification: Acknowledgement },
  { notificationId: string }
> = gql`
  mutation DELETE_NOTIFICATION($notificationId: ID!) {
    deleteNotification(notificationId: $notificationId)
  }
`;

export const SOFTWARE_LOG: TypedDocumentNode<{ softwareLog: Acknowledgement }, { input: SoftwareLogInput2 }> = gql`
  mutation SOFTWARE_LOG($input: SoftwareLogInput2!) {
    softwareLog(input: $input)
  }
`;

/** Sent outside the client, by the token renewal. */
export const REFRESH_ACCESS_TOKEN_V2: TypedDocumentNode<
  { refreshAccessTokenV2: { accessToken: string; refreshToken: string } },
  { refreshToken: string | null }
> = gql`
  mutation REFRESH_ACCESS_TOKEN_V2($refreshToken: String!) {
    refreshAccessTokenV2(refreshToken: $refreshToken) {
      accessToken
      refreshToken
    }
  }
`;
