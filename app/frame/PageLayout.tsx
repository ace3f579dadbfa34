import { useTheme, type Palette } from '@mui/material/styles';
import { useLayoutEffect, useRef, useState, type CSSProperties, type ReactNode } from 'react';
import { canvasPlacement, measurePageFit, roomClassName } from './pageFit';
import { CANVAS_MIN_HEIGHT, CANVAS_MIN_WIDTH, type ScaleResult } from './scaleToFit';
import './PageLayout.css';

/** The picture behind a page that names neither a picture nor a colour of its own. */
export const PAGE_BACKGROUND = '/images/bg.png';

export interface PageLayoutProps {
  header: ReactNode;
  children?: ReactNode;
  /** Picture address drawn behind the page; PAGE_BACKGROUND when neither this nor a colour is given. */
  backgroundImage?: string;
  /** A colour (or palette path such as "bg.main") that replaces the picture. */
  backgroundColor?: string;
  /** The children fill the whole window unscaled, the header lying over their top (a projected picture). */
  fillWindow?: boolean;
}

/** A palette path such as "bg.main" as the theme's colour; anything else is taken as a CSS colour. */
function paletteColour(palette: Palette, colour: string): string {
  let node: unknown = palette;
  for (const key of colour.split('.')) {
    node = node && typeof node === 'object' ? (node as Record<string, unknown>)[key] : undefined;
  }
  return typeof node === 'string' ? node : colour;
}

/** Full-window page whose fixed design canvas is scaled to the room below the header. */
export function PageLayout({ header, children, backgroundImage, backgroundColor, fillWindow = false }: PageLayoutProps) {
  const { palette } = useTheme();
  const headerRef = useRef<HTMLDivElement>(null);
  const canvasRef = useRef<HTMLDivElement>(null);
  const [fit, setFit] = useState<ScaleResult>({ scale: 1, anchor: 'center' });

  // Measured on first show, on resize and on leaving the filled window only, so content that
  // changes later does not jump.
  useLayoutEffect(() => {
    const measure = () => {
      const canvas = canvasRef.current;
      if (canvas) setFit(measurePageFit(headerRef.current, canvas));
    };
    measure();
    window.addEventListener('resize', measure);
    return () => window.removeEventListener('resize', measure);
  }, [fillWindow]);

  const background: CSSProperties = backgroundColor
    ? { backgroundColor: paletteColour(palette, backgroundColor) }
    : { backgroundImage: `url("${backgroundImage ?? PAGE_BACKGROUND}")` };

  const pageClass = backgroundColor ? 'page-layout' : 'page-layout page-layout--picture';
  // The same elements either way, so that switching keeps what the children hold.
  return (
    <div className={fillWindow ? `${pageClass} page-layout--fill` : pageClass} style={background}>
      <div ref={headerRef} className="page-layout__header">
        {header}
      </div>
      <div className={roomClassName(fit)}>
        <div
          ref={canvasRef}
          className="page-layout__canvas"
          style={
            fillWindow
              ? undefined
              : { minWidth: CANVAS_MIN_WIDTH, minHeight: CANVAS_MIN_HEIGHT, ...canvasPlacement(fit) }
          }
        >
          {children}
        </div>
      </div>
    </div>
  );
}
