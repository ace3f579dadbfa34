// The floor for a React page: the host's first screen put into the page by React and nothing else
// of the application (react-dom loaded, parsed and started, one commit of the screen's markup, which
// the benchmark places in the page's <template id="first-screen">).
import { createElement } from 'react';
import { createRoot } from 'react-dom/client';

const markup = document.getElementById('first-screen').innerHTML;
createRoot(document.getElementById('root')).render(
  createElement('div', { style: { display: 'contents' }, dangerouslySetInnerHTML: { __html: markup } }),
);
