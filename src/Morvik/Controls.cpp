// The accessible controls library; its units arrive one per control.
