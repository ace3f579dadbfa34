import type { IconDefinition } from '@fortawesome/free-solid-svg-icons';
import { keyframes, styled } from '@mui/material/styles';
import type { CSSProperties } from 'react';

export type { IconDefinition };

const turn = keyframes`
  from { transform: rotate(0deg); }
  to { transform: rotate(360deg); }
`;

// One em high and 1.25em wide whatever the glyph's proportions (the glyph is centred in the box),
// sitting on the text's baseline as the icon font's glyphs do; wider glyphs scale down to fit. Set on
// the element itself: an icon on the first screen then costs no style rule to be made at start-up.
const BOX: CSSProperties = {
  boxSizing: 'content-box',
  display: 'inline-block',
  height: '1em',
  width: '1.25em',
  overflow: 'visible',
  verticalAlign: '-0.125em',
};

const SpinningSvg = styled('svg')({
  animation: `${turn} 2s linear infinite`,
  '@media (prefers-reduced-motion: reduce)': { animation: 'none' },
});

export interface IconProps {
  /** A definition from the icon packages: [width, height, ligatures, unicode, path data]. */
  icon: IconDefinition;
  /** Turns the icon steadily, for a wait. */
  spin?: boolean;
  /** Names the icon for assistive technology; an unnamed icon is hidden from it. */
  'aria-label'?: string;
  style?: CSSProperties;
}

/** An icon drawn inline in the current text colour, one em high. */
export function Icon({ icon, spin = false, 'aria-label': label, style }: IconProps) {
  const [width, height, , , pathData] = icon.icon;
  const Frame = spin ? SpinningSvg : 'svg';
  return (
    <Frame
      viewBox={`0 0 ${width} ${height}`}
      fill="currentColor"
      data-icon={icon.iconName}
      focusable="false"
      {...(label ? { role: 'img', 'aria-label': label } : { 'aria-hidden': true })}
      style={{ ...BOX, ...style }}
    >
      {typeof pathData === 'string' ? (
        <path d={pathData} />
      ) : (
        // Two-tone glyphs: the first layer is drawn faded under the second.
        pathData.map((d, layer) => (
          <path key={layer} d={d} opacity={layer === 0 && pathData.length > 1 ? 0.4 : undefined} />
        ))
      )}
    </Frame>
  );
}
