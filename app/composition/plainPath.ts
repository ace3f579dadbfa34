/**
 * Whether a path is written the way the route table writes its paths: "/", or segments that each
 * follow a single slash, with no slash at the end and no percent escapes. The router on its own
 * would also take "/programs/", "/programs//" and "/program%73" for "/programs".
 */
export function isPlainPath(pathname: string): boolean {
  return pathname === '/' || /^(\/[^/%]+)+$/.test(pathname);
}
