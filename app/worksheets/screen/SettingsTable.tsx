import Box from '@mui/material/Box';
import Card from '@mui/material/Card';
import MenuItem from '@mui/material/MenuItem';
import Select from '@mui/material/Select';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableHead from '@mui/material/TableHead';
import TableRow from '@mui/material/TableRow';
import { useId } from 'react';
import { flipDigit } from '../../exercises/settings/digitSelection';
import type { DigitSelection } from '../../store';
import { useAppDispatch, useAppSelector } from '../../store/hooks';
import { DigitSquares } from './DigitSquares';
import { AddRowButton, RemoveRowButton } from './RowButtons';
import { addRow, removeRow, setRowField } from './rowOperations';
import type { Column, Sheet, TableRow as SheetRow } from './sheets';

type Fields = Record<string, number | DigitSelection>;

interface CellProps {
  column: Column;
  row: Fields;
  /** The id of the column's title, which names the cell's control. */
  titleId: string;
  onChange(value: number | DigitSelection): void;
}

function SettingsCell({ column, row, titleId, onChange }: CellProps) {
  if (column.kind === 'digits') {
    const digits = row[column.key] as DigitSelection;
    return <DigitSquares title={column.title} value={digits} onFlip={(digit) => onChange(flipDigit(digits, digit))} />;
  }
  const value = row[column.key] as number;
  return (
    <Select
      size="small"
      labelId={titleId}
      // A value outside the list (from an older version) is shown but offered no more.
      value={column.values.includes(value) ? value : ''}
      displayEmpty
      renderValue={() => String(value)}
      onChange={(event) => onChange(Number(event.target.value))}
      MenuProps={{ slotProps: { paper: { sx: { maxHeight: 300 } } } }}
      sx={{ minWidth: 80, borderRadius: '10px', bgcolor: 'grey.50', typography: 'settingValue' }}
    >
      {column.values.map((option) => (
        <MenuItem key={option} value={option}>
          {option}
        </MenuItem>
      ))}
    </Select>
  );
}

/** The worksheet's settings rows, one line each, with a way to add and remove rows. */
export function SettingsTable({ sheet }: { sheet: Sheet }) {
  const dispatch = useAppDispatch();
  const rows: readonly SheetRow[] = useAppSelector((state) => state.exam[sheet.list]);
  const titleId = `${useId()}-title-`;
  const change = (next: readonly SheetRow[]) => dispatch(sheet.change(next));
  const fields = rows as readonly Fields[];

  return (
    <Card sx={{ maxWidth: 1030 }}>
      <Box sx={{ maxHeight: 400, overflowY: 'auto' }}>
        <Table size="small" stickyHeader>
          <TableHead>
            <TableRow>
              <TableCell />
              {sheet.columns.map((column) => (
                <TableCell
                  key={column.key}
                  id={titleId + column.key}
                  sx={{ typography: 'settingLabel', whiteSpace: 'nowrap' }}
                >
                  {column.title}
                </TableCell>
              ))}
            </TableRow>
          </TableHead>
          <TableBody>
            {fields.map((row, index) => (
              <TableRow key={index}>
                <TableCell>
                  <RemoveRowButton enabled={rows.length > 1} onRemove={() => change(removeRow(rows, index))} />
                </TableCell>
                {sheet.columns.map((column) => (
                  <TableCell key={column.key}>
                    <SettingsCell
                      column={column}
                      row={row}
                      titleId={titleId + column.key}
                      onChange={(value) => change(setRowField(fields, index, column.key, value))}
                    />
                  </TableCell>
                ))}
              </TableRow>
            ))}
          </TableBody>
        </Table>
      </Box>
      <AddRowButton onAdd={() => change(addRow(rows))} />
    </Card>
  );
}
