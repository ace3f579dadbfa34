/** Pictures and colours a student can pick; the index is the record's `character`. */
export const CHARACTERS: readonly { image: string; color: string }[] = [
  { image: '/images/avatar1.png', color: '#09B5A4' },
  { image: '/images/avatar2.png', color: '#42547F' },
  { image: '/images/avatar3.png', color: '#D88400' },
  { image: '/images/avatar4.png', color: '#5C9816' },
  { image: '/images/avatar5.png', color: '#7D4BA2' },
];
