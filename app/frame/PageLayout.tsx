import Box from '@mui/material/Box';
import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { CANVAS_MIN_HEIGHT, CANVAS_MIN_WIDTH, scaleToFit, type ScaleResult } from './scaleToFit';

export interface PageLayoutProps {
  header: ReactNode;
  children?: ReactNode;
  /** Picture address drawn behind the page; "/images/bg.png" when neither this nor a colour is given. */
  backgroundImage?: string;
  /** A colour (or palette path such as "bg.main") that replaces the picture. */
  backgroundColor?: string;
}

/** Full-window page whose fixed design canvas is scaled to the room below the header. */
export function PageLayout({ header, children, backgroundImage, backgroundColor }: PageLayoutProps) {
  const headerRef = useRef<HTMLDivElement>(null);
  const canvasRef = useRef<HTMLDivElement>(null);
  const [fit, setFit] = useState<ScaleResult>({ scale: 1, anchor: 'center' });

  // Measured on first show and on resize only, so content that changes later does not jump.
  useLayoutEffect(() => {
    const measure = () => {
      const canvas = canvasRef.current;
      if (!canvas) return;
      setFit(
        scaleToFit({
          windowWidth: window.innerWidth,
          windowHeight: window.innerHeight,
          headerHeight: headerRef.current?.offsetHeight ?? 0,
          canvasWidth: canvas.offsetWidth || CANVAS_MIN_WIDTH,
          canvasHeight: canvas.offsetHeight || CANVAS_MIN_HEIGHT,
        }),
      );
    };
    measure();
    window.addEventListener('resize', measure);
    return () => window.removeEventListener('resize', measure);
  }, []);

  const background = backgroundColor
    ? { bgcolor: backgroundColor }
    : {
        backgroundImage: `url("${backgroundImage ?? '/images/bg.png'}")`,
        backgroundPosition: 'center',
        backgroundSize: 'cover',
        backgroundRepeat: 'no-repeat',
      };

  return (
    <Box
      sx={{
        height: '100vh',
        width: '100%',
        display: 'flex',
        flexDirection: 'column',
        overflow: 'hidden',
        ...background,
      }}
    >
      <Box ref={headerRef} sx={{ flex: '0 0 auto', position: 'relative', zIndex: 2 }}>
        {header}
      </Box>
      <Box
        sx={{
          flex: '1 1 auto',
          minHeight: 0,
          display: 'flex',
          justifyContent: 'center',
          alignItems: fit.anchor === 'top' ? 'flex-start' : 'center',
          overflow: 'hidden',
        }}
      >
        {/* The scale goes in the element's own style: a measured value would make a style rule
            of its own for every window size. */}
        <Box
          ref={canvasRef}
          sx={{
            flex: '0 0 auto',
            boxSizing: 'border-box',
            minWidth: CANVAS_MIN_WIDTH,
            minHeight: CANVAS_MIN_HEIGHT,
            p: 5,
            display: 'flex',
            flexDirection: 'column',
            position: 'relative',
          }}
          style={{
            transform: `scale(${fit.scale})`,
            transformOrigin: fit.anchor === 'top' ? 'top center' : 'center center',
          }}
        >
          {children}
        </Box>
      </Box>
    </Box>
  );
}
