# Writes the letters of a one-record FASTA file as a single line, no header, no line end:
# the form in which the window and the workers hold a reference sequence.
# Usage: cmake -DIN=ref.fasta -DOUT=ref.txt -P FastaToLine.cmake
file(STRINGS "${IN}" lines)
list(POP_FRONT lines header)
string(JOIN "" text ${lines})
string(REGEX REPLACE "[\r\n\t ]" "" text "${text}")
string(LENGTH "${text}" len)
if(NOT len EQUAL 16569)
  message(FATAL_ERROR "${IN}: expected 16569 letters, found ${len}")
endif()
file(WRITE "${OUT}" "${text}")
