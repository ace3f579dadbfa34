declare module 'virtual:start-screens' {
  /** The mode chooser's drawings by their key, made by the build. */
  export const drawings: Record<string, string>;
  /** The address of the application's one script. */
  export const applicationScript: string;
}
