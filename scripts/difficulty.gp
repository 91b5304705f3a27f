# Win rate of player 1 by campaign level, normal and hardcore, with 95% intervals.
# gnuplot -e "data='FILE'; out='PNG'" scripts/difficulty.gp
set terminal pngcairo size 1400,700 font "Sans,12"
set output out
set title "Campaign difficulty: player 1 (advanced AI, health 100) against each level's enemy"
set xlabel "Level (hardcore level -N replays level N)"
set ylabel "Player 1 win rate"
set yrange [0:1.05]
set xrange [0.5:50.5]
set xtics 5
set ytics 0.1
set grid ytics
set key top right
set arrow from 0.5,0.85 to 50.5,0.85 nohead dashtype 2 lc rgb "#888888"
set arrow from 0.5,0.40 to 50.5,0.40 nohead dashtype 2 lc rgb "#888888"
set arrow from 0.5,0.10 to 50.5,0.10 nohead dashtype 2 lc rgb "#888888"
plot data using 1:2:3:4 with yerrorlines lw 2 pt 7 ps 0.8 lc rgb "#3a73d9" title "Normal", \
     data using 1:5:6:7 with yerrorlines lw 2 pt 5 ps 0.8 lc rgb "#d93a3a" title "Hardcore", \
     data using 1:9 with linespoints lw 1 pt 6 ps 0.6 lc rgb "#3aa05a" title "Normal, basic AI as player 1", \
     data using 1:8 with linespoints lw 1 pt 4 ps 0.6 lc rgb "#999999" title "Normal, idle player 1"
