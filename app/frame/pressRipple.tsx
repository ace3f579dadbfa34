import { useEffect, useRef, useState, type PointerEvent } from 'react';
import './pressRipple.css';

/** How long a ripple takes to spread, and to fade once the press ends. */
const RIPPLE_MS = 550;

interface Ripple {
  key: number;
  x: number;
  y: number;
  size: number;
  leaving: boolean;
}

/**
 * The ink that spreads from where a button is pressed and fades when the press ends. Nothing is
 * drawn, nor any element added, until the first press.
 */
export function usePressRipple() {
  const [ripples, setRipples] = useState<Ripple[]>([]);
  const nextKey = useRef(0);
  // Keys of the ripples still spreading, oldest first.
  const spreading = useRef<number[]>([]);
  // Fades still to come when the button goes are cancelled: no update outlives it.
  const fades = useRef(new Set<ReturnType<typeof setTimeout>>());
  useEffect(() => {
    const pending = fades.current;
    return () => pending.forEach(clearTimeout);
  }, []);

  const start = (event: PointerEvent<HTMLElement>) => {
    const button = event.currentTarget;
    const box = button.getBoundingClientRect();
    const x = Math.round(event.clientX - box.left);
    const y = Math.round(event.clientY - box.top);
    // A circle round the press point that reaches the farthest corner.
    const width = Math.max(Math.abs(button.clientWidth - x), x) * 2 + 2;
    const height = Math.max(Math.abs(button.clientHeight - y), y) * 2 + 2;
    const key = nextKey.current++;
    spreading.current.push(key);
    setRipples((shown) => [...shown, { key, x, y, size: Math.hypot(width, height), leaving: false }]);
  };

  // Each end of a press (release, leaving, losing focus) lets the oldest spreading ripple fade out.
  const stop = () => {
    const key = spreading.current.shift();
    if (key === undefined) return;
    setRipples((shown) => shown.map((ripple) => (ripple.key === key ? { ...ripple, leaving: true } : ripple)));
    const fade = setTimeout(() => {
      fades.current.delete(fade);
      setRipples((shown) => shown.filter((ripple) => ripple.key !== key));
    }, RIPPLE_MS);
    fades.current.add(fade);
  };

  const layer =
    ripples.length > 0 ? (
      <span className="press-ripple">
        {ripples.map(({ key, x, y, size, leaving }) => (
          <span
            key={key}
            className="press-ripple__wave"
            style={{ width: size, height: size, left: x - size / 2, top: y - size / 2 }}
          >
            <span className={leaving ? 'press-ripple__ink press-ripple__ink--leaving' : 'press-ripple__ink'} />
          </span>
        ))}
      </span>
    ) : null;

  return { start, stop, layer };
}
