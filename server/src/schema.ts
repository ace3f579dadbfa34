// The two GraphQL schemas: the student endpoint (students and teachers) and the graduate endpoint.
import { requireScheme, requireSession, type Credentials } from './auth.js';
import * as graduates from './graduateOperations.js';
import { refreshAccessToken, signOut } from './sessionOperations.js';
import type { Services } from './services.js';
import type { Session } from './sessions.js';
import * as students from './studentOperations.js';
import type { ActivityLogEntry } from './validate.js';

export interface RequestContext {
  services: Services;
  credentials: Credentials;
}

export type Endpoint = 'student' | 'graduate';

type Resolver<Args> = (parent: unknown, args: Args, context: RequestContext) => unknown;
type ResolverMap = { Query: Record<string, Resolver<never>>; Mutation: Record<string, Resolver<never>> };

const TOKEN_PAIR = `
  type TokenPair {
    accessToken: String!
    refreshToken: String!
  }
`;

const STUDENT_TYPE_DEFS = `#graphql
  ${TOKEN_PAIR}

  type Student {
    id: ID!
    code: String!
    firstName: String!
    lastName: String!
  }

  type StudentLoginData {
    token: String!
    refreshToken: String!
    student: Student!
  }

  "status is \\"success\\" or \\"failed\\"; a failed sign-in names its reason."
  type StudentLoginResult {
    status: String!
    reason: String
    data: StudentLoginData
  }

  type Admin {
    id: ID!
    fullName: String!
  }

  type TeacherLoginResult {
    status: String!
    reason: String
    token: String
    refreshToken: String
    admin: Admin
  }

  input StudentLoginInput {
    studentCode: String!
    softwareCode: String!
  }

  input TeacherLoginInput {
    username: String!
    password: String!
    softwareCode: String!
  }

  input SoftwareLogInput2 {
    exercise: String!
    wrong: Int!
    correct: Int!
    spentMinutes: Float!
  }

  type Query {
    softwareUserVerifyAccessToken: Boolean!
  }

  type Mutation {
    softwareStudentLoginV2(input: StudentLoginInput!): StudentLoginResult!
    teacherLogin(input: TeacherLoginInput!): TeacherLoginResult!
    softwareUserLogout: Boolean!
    restoreCode(email: String!): Boolean!
    softwareLog(input: SoftwareLogInput2!): Boolean!
    refreshAccessTokenV2(refreshToken: String!): TokenPair!
  }
`;

const GRADUATE_TYPE_DEFS = `#graphql
  ${TOKEN_PAIR}

  type User {
    id: ID!
    fullName: String!
    email: String!
    activated: Boolean!
    userNo: String!
  }

  type UserData {
    accessToken: String!
    refreshToken: String!
    user: User!
  }

  "status is \\"success\\" or \\"failed\\"; a failed sign-in names its reason."
  type UserLoginResult {
    status: String!
    reason: String
    userData: UserData
  }

  type Notification {
    id: ID!
    title: String!
    body: String!
    read: Boolean!
    "ISO 8601, UTC"
    createdAt: String!
  }

  input UserLoginParams {
    username: String!
    password: String!
  }

  "What the program tells about itself; every member may be left out."
  input UserInfoInput {
    deviceName: String
    platform: String
    appVersion: String
  }

  input UserLoginInput2 {
    params: UserLoginParams!
    userInfo: UserInfoInput
  }

  type Query {
    userVerifyAccessToken: Boolean!
    notifications(userId: ID!): [Notification!]!
  }

  type Mutation {
    registerUser(username: String!, password: String!, name: String!): User!
    userLoginV2(input: UserLoginInput2!): UserLoginResult!
    activateUser(username: String!, activationCode: String!): User!
    resendActivationCode(username: String!): Boolean!
    recoverPassword(username: String!): Boolean!
    changeUserPassword(username: String!, activationCode: String!, password: String!): Boolean!
    userLogout: Boolean!
    readNotification(notificationId: ID!): Notification!
    deleteNotification(notificationId: ID!): Boolean!
    refreshAccessTokenV2(refreshToken: String!): TokenPair!
  }
`;

/** Operations open to everyone: the request only has to follow the authorization scheme. */
function open<Args>(operation: (services: Services, args: Args) => unknown): Resolver<Args> {
  return (_parent, args, { services, credentials }) => {
    requireScheme(credentials);
    return operation(services, args);
  };
}

/** Operations of a signed-in caller. */
function signedIn<Args>(
  operation: (services: Services, session: Session, args: Args) => unknown,
): Resolver<Args> {
  return (_parent, args, { services, credentials }) =>
    operation(services, requireSession(credentials, services), args);
}

/** The renewal is sent with no authorization at all: the access token is what it lacks. */
const refresh: Resolver<{ refreshToken: string }> = (_parent, args, { services }) =>
  refreshAccessToken(services, args);

const STUDENT_RESOLVERS = {
  Query: {
    softwareUserVerifyAccessToken: signedIn(() => true),
  },
  Mutation: {
    softwareStudentLoginV2: open((services, { input }: { input: students.StudentLoginInput }) =>
      students.studentLogin(services, input),
    ),
    teacherLogin: open((services, { input }: { input: students.TeacherLoginInput }) =>
      students.teacherLogin(services, input),
    ),
    softwareUserLogout: signedIn((services, session) => signOut(services, session)),
    restoreCode: open(students.restoreCode),
    softwareLog: signedIn((services, session, { input }: { input: ActivityLogEntry }) =>
      students.softwareLog(services, session, input),
    ),
    refreshAccessTokenV2: refresh,
  },
};

const GRADUATE_RESOLVERS = {
  Query: {
    userVerifyAccessToken: signedIn(() => true),
    notifications: signedIn(graduates.notificationsOf),
  },
  Mutation: {
    registerUser: open(graduates.registerUser),
    userLoginV2: open((services, { input }: { input: graduates.UserLoginInput }) => graduates.userLogin(services, input)),
    activateUser: open(graduates.activateUser),
    resendActivationCode: open(graduates.resendActivationCode),
    recoverPassword: open(graduates.recoverPassword),
    changeUserPassword: open(graduates.changeUserPassword),
    userLogout: signedIn((services, session) => signOut(services, session)),
    readNotification: signedIn(graduates.readNotification),
    deleteNotification: signedIn(graduates.deleteNotification),
    refreshAccessTokenV2: refresh,
  },
};

export const SCHEMAS: Record<Endpoint, { typeDefs: string; resolvers: ResolverMap }> = {
  student: { typeDefs: STUDENT_TYPE_DEFS, resolvers: STUDENT_RESOLVERS as ResolverMap },
  graduate: { typeDefs: GRADUATE_TYPE_DEFS, resolvers: GRADUATE_RESOLVERS as ResolverMap },
};
