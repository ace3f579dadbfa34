/** Stands in for a screen that is not written yet; its path shows nothing until then. */
export function NotBuiltYet(_props: { screen: string }) {
  return null;
}
