import { useTheme } from '@mui/material/styles';
import type { CalendarDay, DayTotal } from '../../exercises/statistics/practiceHistory';
import { DAY_FILLS } from './dayColours';

const CELL = 30;
const PITCH = 36;
const LABEL_WIDTH = 40;
const MONTH_ROW = 20;

export interface PracticeCalendarProps {
  /** Monday first, oldest week first. */
  weeks: CalendarDay[][];
  today: string;
  /** A day's words: its title and accessible name. */
  describeDay(day: DayTotal): string;
  weekdayNames: string[];
  monthName(date: string): string;
}

const monthStart = (week: CalendarDay[]) => week.find((day) => day.date.endsWith('-01'))?.date;

/**
 * The month's name over the week that holds its first day; over the first week too, unless a month
 * starts within two weeks of it, where the two names would run into each other.
 */
function monthLabelDate(weeks: CalendarDay[][], index: number): string | undefined {
  const start = monthStart(weeks[index]);
  if (start || index > 0) return start;
  return weeks.slice(1, 3).some((week) => monthStart(week)) ? undefined : weeks[0][0].date;
}

/** The goal is also told by a tick, for eyes that do not tell green from red. */
export function GoalTick({ x, y, size }: { x: number; y: number; size: number }) {
  return (
    <path
      d={`M${x + size * 0.28} ${y + size * 0.52} l${size * 0.16} ${size * 0.16} l${size * 0.28} ${-size * 0.32}`}
      fill="none"
      stroke="#fff"
      strokeWidth={size / 12}
      strokeLinecap="round"
      strokeLinejoin="round"
    />
  );
}

/** Weeks in columns, weekdays in rows; each day a square in its light's colour. */
export function PracticeCalendar({ weeks, today, describeDay, weekdayNames, monthName }: PracticeCalendarProps) {
  const { palette } = useTheme();
  const width = LABEL_WIDTH + weeks.length * PITCH;
  const height = MONTH_ROW + 7 * PITCH;
  return (
    <svg role="group" width={width} height={height} viewBox={`0 0 ${width} ${height}`} style={{ display: 'block' }}>
      <g fontSize={12} fill={palette.grey[600]} aria-hidden>
        {weekdayNames.map((name, row) => (
          <text key={name} x={0} y={MONTH_ROW + row * PITCH + CELL / 2} dominantBaseline="central">
            {name}
          </text>
        ))}
        {weeks.map((_week, column) => {
          const labelled = monthLabelDate(weeks, column);
          return (
            labelled && (
              <text key={labelled} x={LABEL_WIDTH + column * PITCH} y={MONTH_ROW - 7}>
                {monthName(labelled)}
              </text>
            )
          );
        })}
      </g>
      {weeks.map((week, column) =>
        week.map((day, row) => {
          const x = LABEL_WIDTH + column * PITCH;
          const y = MONTH_ROW + row * PITCH;
          if (day.future) {
            return (
              <rect
                key={day.date}
                x={x + 0.5}
                y={y + 0.5}
                width={CELL - 1}
                height={CELL - 1}
                rx={6}
                fill="none"
                stroke={palette.grey[200]}
                aria-hidden
              />
            );
          }
          const words = describeDay(day);
          const inset = day.date === today ? 1 : 0;
          return (
            <g key={day.date} role="img" aria-label={words} data-level={day.level}>
              <title>{words}</title>
              <rect
                x={x + inset}
                y={y + inset}
                width={CELL - 2 * inset}
                height={CELL - 2 * inset}
                rx={6}
                fill={DAY_FILLS[day.level]}
                stroke={inset ? palette.grey.A100 : undefined}
                strokeWidth={inset ? 2 : undefined}
              />
              {day.level === 'goal' && <GoalTick x={x} y={y} size={CELL} />}
            </g>
          );
        }),
      )}
    </svg>
  );
}
