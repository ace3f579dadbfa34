// The yardsticks' writers: each drawing call of the naive layout is one plain call of the library.
import { jsPDF } from 'jspdf';
import PDFDocument from 'pdfkit';
import type { WorksheetResources } from '../../app/worksheets';
import type { Face, NaiveWriter } from './naiveLayout';

function base64(bytes: Uint8Array): string {
  let binary = '';
  for (let start = 0; start < bytes.length; start += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
  }
  return btoa(binary);
}

export function jsPdfWriter(resources: WorksheetResources): NaiveWriter {
  // Points as the unit, like the layout; the first page is removed once the real ones exist.
  const doc = new jsPDF({ unit: 'pt', format: 'a4', compress: true });
  doc.addFileToVFS('Rubik-Regular.ttf', base64(resources.regular));
  doc.addFont('Rubik-Regular.ttf', 'Regular', 'normal', 'Identity-H');
  doc.addFileToVFS('Rubik-Medium.ttf', base64(resources.medium));
  doc.addFont('Rubik-Medium.ttf', 'Medium', 'normal', 'Identity-H');
  let pages = 0;
  return {
    addPage: () => {
      if (pages++ > 0) doc.addPage('a4');
    },
    logo: (x, top, height) => {
      const { width, height: own } = doc.getImageProperties(resources.logo);
      doc.addImage(resources.logo, 'PNG', x, top, (width / own) * height, height, 'logo');
    },
    text: (face: Face, size, text, x, middle) => {
      doc.setFont(face, 'normal').setFontSize(size);
      doc.text(text, x, middle, { baseline: 'middle' });
    },
    width: (face: Face, size, text) => doc.setFont(face, 'normal').setFontSize(size).getTextWidth(text),
    fillRect: (x, y, width, height, colour) => {
      doc.setFillColor(colour);
      doc.rect(x, y, width, height, 'F');
    },
    finish: async () => new Uint8Array(doc.output('arraybuffer')),
  };
}

export function pdfkitWriter(resources: WorksheetResources): NaiveWriter {
  // The browser build carries no standard font, so none is chosen by default.
  const doc = new PDFDocument({ autoFirstPage: false, font: null });
  const chunks: Uint8Array[] = [];
  doc.on('data', (chunk: Uint8Array) => chunks.push(chunk));
  const ended = new Promise<void>((resolve) => doc.on('end', resolve));
  doc.registerFont('Regular', resources.regular);
  doc.registerFont('Medium', resources.medium);
  const logo = doc.openImage(resources.logo);
  return {
    addPage: () => doc.addPage({ size: 'A4', margin: 0 }),
    logo: (x, top, height) => doc.image(logo, x, top, { height }),
    text: (face, size, text, x, middle) =>
      doc.font(face, size).text(text, x, middle, { lineBreak: false, baseline: 'middle' }),
    width: (face, size, text) => doc.font(face, size).widthOfString(text),
    fillRect: (x, y, width, height, colour) => doc.rect(x, y, width, height).fill(colour),
    finish: async () => {
      doc.end();
      await ended;
      const bytes = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      return bytes;
    },
  };
}

