import { faCheck, faXmark } from '@fortawesome/free-solid-svg-icons';
import Box from '@mui/material/Box';
import { Icon } from '../../frame';

export const verdictColour = (correct: boolean) => (correct ? 'success.main' : 'error.main');

/** A tick in the success colour or a cross in the error colour. */
export function ResultMark({ correct, size = 20 }: { correct: boolean; size?: number }) {
  return (
    <Box
      component="span"
      data-verdict={correct ? 'correct' : 'wrong'}
      sx={{ color: verdictColour(correct), fontSize: size, display: 'inline-flex', width: size, justifyContent: 'center' }}
    >
      <Icon icon={correct ? faCheck : faXmark} />
    </Box>
  );
}
