import { faCircleNotch, faPlus } from '@fortawesome/free-solid-svg-icons';
import { render, screen } from '@testing-library/react';
import { Icon, type IconDefinition } from './Icon';

// A two-tone glyph of the shape the duotone packages give: the faded layer first.
const twoTone: IconDefinition = {
  prefix: 'fad',
  iconName: 'square',
  icon: [576, 448, [], 'f0c8', ['M0 0h576v448H0z', 'M64 64h448v320H64z']],
};

/** The keyframes rule the element's animation names, from the document's style sheets. */
function keyframesOf(element: Element): string | undefined {
  const [name] = getComputedStyle(element).animation.split(' ');
  return [...document.styleSheets]
    .flatMap((sheet) => [...sheet.cssRules])
    .find((rule) => rule instanceof CSSKeyframesRule && rule.name === name)?.cssText;
}

describe('Icon', () => {
  test.each([
    { icon: faPlus, viewBox: '0 0 448 512', paths: [{ d: faPlus.icon[4], opacity: null }] },
    {
      icon: twoTone,
      viewBox: '0 0 576 448',
      paths: [
        { d: 'M0 0h576v448H0z', opacity: '0.4' },
        { d: 'M64 64h448v320H64z', opacity: null },
      ],
    },
  ])('$icon.iconName draws viewBox $viewBox with its layers', ({ icon, viewBox, paths }) => {
    const { container } = render(<Icon icon={icon} />);
    const svg = container.querySelector('svg')!;
    expect(svg).toHaveAttribute('viewBox', viewBox);
    expect(svg).toHaveAttribute('fill', 'currentColor');
    expect(svg).toHaveAttribute('data-icon', icon.iconName);
    expect(getComputedStyle(svg)).toMatchObject({ height: '1em', width: '1.25em', verticalAlign: '-0.125em' });
    const drawn = [...svg.querySelectorAll('path')].map((path) => ({
      d: path.getAttribute('d'),
      opacity: path.getAttribute('opacity'),
    }));
    expect(drawn).toEqual(paths);
  });

  test.each([
    { spin: false, turns: false },
    { spin: true, turns: true },
  ])('spin $spin turns the icon: $turns', ({ spin, turns }) => {
    const { container } = render(<Icon icon={faCircleNotch} spin={spin} />);
    const svg = container.querySelector('svg')!;
    if (turns) {
      expect(getComputedStyle(svg).animation).toMatch(/ 2s linear infinite$/);
      expect(keyframesOf(svg)).toMatch(/100% \{[^}]* transform: rotate\(360deg\);/);
    } else {
      expect(keyframesOf(svg)).toBeUndefined();
    }
  });

  test('an unnamed icon is hidden from assistive technology, a named one is an image with that name', () => {
    const { container } = render(
      <>
        <Icon icon={faPlus} />
        <Icon icon={faCircleNotch} spin aria-label="saving" />
      </>,
    );
    const [plain, named] = container.querySelectorAll('svg');
    expect(plain).toHaveAttribute('aria-hidden', 'true');
    expect(plain).toHaveAttribute('focusable', 'false');
    expect(screen.getByRole('img', { name: 'saving' })).toBe(named);
    expect(named).not.toHaveAttribute('aria-hidden');
  });
});
