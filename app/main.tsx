// Placeholder until the start-up composition lands.
document.getElementById('root')!.textContent = 'ZinTaro Math';
