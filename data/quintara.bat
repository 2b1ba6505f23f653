menu
program
