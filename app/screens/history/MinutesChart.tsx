import { useTheme } from '@mui/material/styles';
import { DAILY_GOAL_MINUTES } from '../../exercises/statistics/statusLight';
import type { DayTotal } from '../../exercises/statistics/practiceHistory';
import { DAY_FILLS } from './dayColours';
import { minutesText } from './historyFormat';

const PITCH = 30;
const BAR = 20;
const PLOT_HEIGHT = 150;
/** Room above the tallest bar for its label. */
const TOP = 20;
/** Day numbers, then month names. */
const AXIS = 38;
/** Room right of the bars for the goal line's label. */
const GOAL_LABEL = 90;

export interface MinutesChartProps {
  days: DayTotal[];
  describeDay(day: DayTotal): string;
  goalLabel: string;
  dayOfMonth(date: string): string;
  monthName(date: string): string;
}

/**
 * One bar a day in its light's colour, its minutes written on top; the daily goal as a dashed
 * line. A day without practice has no bar, only a mark on the base line.
 */
export function MinutesChart({ days, describeDay, goalLabel, dayOfMonth, monthName }: MinutesChartProps) {
  const { palette } = useTheme();
  const width = days.length * PITCH + GOAL_LABEL;
  const height = TOP + PLOT_HEIGHT + AXIS;
  // Half as much again as the goal at least, so the goal line never sits at the very top.
  const scaleTop = Math.max(DAILY_GOAL_MINUTES * 1.5, ...days.map((day) => day.minutes));
  const barHeight = (minutes: number) => (minutes / scaleTop) * PLOT_HEIGHT;
  const base = TOP + PLOT_HEIGHT;
  const goalY = base - barHeight(DAILY_GOAL_MINUTES);
  return (
    <svg role="group" width={width} height={height} viewBox={`0 0 ${width} ${height}`} style={{ display: 'block' }}>
      <line x1={0} x2={width} y1={base + 0.5} y2={base + 0.5} stroke={palette.grey[300]} />
      <g aria-hidden>
        <line
          x1={0}
          x2={days.length * PITCH}
          y1={goalY}
          y2={goalY}
          stroke={palette.grey[700]}
          strokeDasharray="5 4"
        />
        <text x={days.length * PITCH + 6} y={goalY} dominantBaseline="central" fontSize={12} fill={palette.grey[700]}>
          {goalLabel}
        </text>
      </g>
      {days.map((day, index) => {
        const x = index * PITCH + (PITCH - BAR) / 2;
        const centre = index * PITCH + PITCH / 2;
        const words = describeDay(day);
        // A practised day keeps a visible bar, however few its minutes.
        const bar = Math.max(barHeight(day.minutes), 3);
        const monthStarts = index === 0 || day.date.endsWith('-01');
        return (
          <g key={day.date} role="img" aria-label={words} data-level={day.level}>
            <title>{words}</title>
            {day.practised ? (
              <>
                <rect x={x} y={base - bar} width={BAR} height={bar} rx={4} fill={DAY_FILLS[day.level]} />
                <text
                  x={centre}
                  y={base - bar - 5}
                  textAnchor="middle"
                  fontSize={12}
                  fontWeight={500}
                  fill={palette.grey.A100}
                  aria-hidden
                >
                  {minutesText(day.minutes, true)}
                </text>
              </>
            ) : (
              <rect x={x} y={base - 3} width={BAR} height={3} rx={1.5} fill={DAY_FILLS.none} />
            )}
            <g aria-hidden fill={palette.grey[600]} textAnchor="middle">
              <text x={centre} y={base + 16} fontSize={12}>
                {dayOfMonth(day.date)}
              </text>
              {monthStarts && (
                <text x={x} y={base + 33} fontSize={11} textAnchor="start">
                  {monthName(day.date)}
                </text>
              )}
            </g>
          </g>
        );
      })}
    </svg>
  );
}
