import Box from '@mui/material/Box';

export function Logo() {
  return <Box component="img" src="/images/logo2.png" alt="ZinTaro Math" sx={{ height: 50, alignSelf: 'center' }} />;
}
