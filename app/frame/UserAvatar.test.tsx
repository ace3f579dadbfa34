import { renderWithProviders } from '../test/render';
import { UserAvatar, type AvatarRecord } from './UserAvatar';

describe('UserAvatar', () => {
  test.each<{ record: AvatarRecord; picture?: string; letter?: string }>([
    { record: { fullName: 'Bat Dorj', character: 0 }, picture: '/images/avatar1.png' },
    { record: { fullName: 'Bat Dorj', character: 4 }, picture: '/images/avatar5.png' },
    { record: { fullName: 'Bat', character: 2, avatar: 'https://cdn.test/a.png' }, picture: '/images/avatar3.png' },
    { record: { fullName: 'Bat', avatar: 'https://cdn.test/a.png' }, picture: 'https://cdn.test/a.png' },
    { record: { fullName: 'bat dorj', avatar: '' }, letter: 'B' },
    { record: { fullName: 'зочин' }, letter: 'З' },
    { record: { fullName: '' }, letter: '' },
  ])('$record shows $picture$letter', ({ record, picture, letter }) => {
    const { container } = renderWithProviders(<UserAvatar record={record} />);
    const image = container.querySelector('img');
    if (picture) {
      expect(image).toHaveAttribute('src', picture);
    } else {
      expect(image).toBeNull();
      expect(container).toHaveTextContent(new RegExp(`^${letter}$`));
    }
  });
});
