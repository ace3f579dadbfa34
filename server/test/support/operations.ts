// The operations as the program sends them: named, with variables bound to arguments of the same name.
export const REGISTER_USER = `mutation REGISTER_USER($username: String!, $password: String!, $name: String!) {
  registerUser(username: $username, password: $password, name: $name) {
    id
    fullName
    email
    activated
    __typename
  }
}`;

export const USER_LOGIN = `mutation USER_LOGIN($input: UserLoginInput2!) {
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
        __typename
      }
      __typename
    }
    __typename
  }
}`;

export const ACTIVATE_USER = `mutation ACTIVATE_USER($username: String!, $activationCode: String!) {
  activateUser(username: $username, activationCode: $activationCode) {
    id
    __typename
  }
}`;

export const RESEND_ACTIVATION_CODE = `mutation RESEND_ACTIVATION_CODE($username: String!) {
  resendActivationCode(username: $username)
}`;

export const RECOVER_PASSWORD = `mutation RECOVER_PASSWORD($username: String!) {
  recoverPassword(username: $username)
}`;

export const CHANGE_USER_PASSWORD = `mutation CHANGE_USER_PASSWORD($username: String!, $activationCode: String!, $password: String!) {
  changeUserPassword(username: $username, activationCode: $activationCode, password: $password)
}`;

export const USER_LOGOUT = `mutation USER_LOGOUT {
  userLogout
}`;

export const USER_VERIFY_ACCESS_TOKEN = `query USER_VERIFY_ACCESS_TOKEN {
  userVerifyAccessToken
}`;

export const SOFTWARE_STUDENT_LOGIN = `mutation SOFTWARE_STUDENT_LOGIN($input: StudentLoginInput!) {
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
        __typename
      }
      __typename
    }
    __typename
  }
}`;

export const TEACHER_LOGIN = `mutation TEACHER_LOGIN($input: TeacherLoginInput!) {
  teacherLogin(input: $input) {
    reason
    status
    token
    refreshToken
    admin {
      id
      fullName
      __typename
    }
    __typename
  }
}`;

export const SOFTWARE_USER_LOGOUT = `mutation SOFTWARE_USER_LOGOUT {
  softwareUserLogout
}`;

export const SOFTWARE_USER_VERIFY_ACCESS_TOKEN = `query SOFTWARE_USER_VERIFY_ACCESS_TOKEN {
  softwareUserVerifyAccessToken
}`;

export const RESTORE_CODE = `mutation RESTORE_CODE($email: String!) {
  restoreCode(email: $email)
}`;

export const NOTIFICATIONS = `query NOTIFICATIONS($userId: ID!) {
  notifications(userId: $userId) {
    id
    title
    body
    read
    createdAt
    __typename
  }
}`;

export const READ_NOTIFICATION = `mutation READ_NOTIFICATION($notificationId: ID!) {
  readNotification(notificationId: $notificationId) {
    id
    __typename
  }
}`;

export const DELETE_NOTIFICATION = `mutation DELETE_NOTIFICATION($notificationId: ID!) {
  deleteNotification(notificationId: $notificationId)
}`;

export const SOFTWARE_LOG = `mutation SOFTWARE_LOG($input: SoftwareLogInput2!) {
  softwareLog(input: $input)
}`;

export const REFRESH_ACCESS_TOKEN_V2 = `mutation REFRESH_ACCESS_TOKEN_V2($refreshToken: String!) {
  refreshAccessTokenV2(refreshToken: $refreshToken) {
    accessToken
    refreshToken
    __typename
  }
}`;
