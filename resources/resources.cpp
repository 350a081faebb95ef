// The resource collection lives in this library; Qt's build helpers link its
// initialisers into every executable that links the library.
