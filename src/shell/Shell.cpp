// Application shell and interview engine; its units arrive one per concern.
