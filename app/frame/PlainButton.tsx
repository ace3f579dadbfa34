import type { ButtonHTMLAttributes } from 'react';
import { usePressRipple } from './pressRipple';
import './PlainButton.css';

/** The events the press ripple listens to; the button keeps them to itself. */
type RippleEvents =
  | 'onPointerDown'
  | 'onPointerUp'
  | 'onPointerLeave'
  | 'onPointerCancel'
  | 'onContextMenu'
  | 'onDragLeave'
  | 'onBlur';

export type PlainButtonProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, RippleEvents>;

/**
 * A native button stripped of the browser's own look, to be given one by the caller's class; a
 * press leaves a ripple.
 */
export function PlainButton({ className, type = 'button', children, ...rest }: PlainButtonProps) {
  const ripple = usePressRipple();
  return (
    <button
      {...rest}
      type={type}
      className={className ? `plain-button ${className}` : 'plain-button'}
      onPointerDown={ripple.start}
      onPointerUp={ripple.stop}
      onPointerLeave={ripple.stop}
      onPointerCancel={ripple.stop}
      onContextMenu={ripple.stop}
      onDragLeave={ripple.stop}
      onBlur={ripple.stop}
    >
      {children}
      {ripple.layer}
    </button>
  );
}
