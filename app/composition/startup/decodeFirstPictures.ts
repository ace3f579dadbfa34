/**
 * Starts decoding the first screen's pictures, which the start page preloads, while the script
 * still builds that screen: the web view decodes them beside the page's thread, so they are ready
 * when the screen is first painted instead of holding it back after the render.
 */
export function decodeFirstPictures(head: ParentNode = document.head): void {
  for (const link of head.querySelectorAll<HTMLLinkElement>('link[rel="preload"][as="image"]')) {
    const picture = new Image();
    picture.src = link.href;
    // A picture that cannot be decoded shows as broken where the screen uses it; nothing to do here.
    picture.decode().catch(() => undefined);
  }
}
