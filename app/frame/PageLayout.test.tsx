import { renderWithProviders } from '../test/render';
import { PageLayout } from './PageLayout';

test.each([
  { props: { backgroundColor: 'bg.main' }, colour: 'rgb(245, 239, 237)', picture: '' },
  { props: { backgroundColor: '#fff' }, colour: 'rgb(255, 255, 255)', picture: '' },
  { props: { backgroundImage: '/images/bg2.png' }, colour: '', picture: 'url("/images/bg2.png")' },
  { props: {}, colour: '', picture: 'url("/images/bg.png")' },
])('background $props: colour "$colour", picture "$picture"', ({ props, colour, picture }) => {
  const { container } = renderWithProviders(<PageLayout header={null} {...props} />);
  const { style } = container.firstElementChild as HTMLElement;
  expect([style.backgroundColor, style.backgroundImage]).toEqual([colour, picture]);
});
