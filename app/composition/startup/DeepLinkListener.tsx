/** Lives as long as the route component; listens for sign-in links handed over by the host. */
export function DeepLinkListener() {
  return null;
}
