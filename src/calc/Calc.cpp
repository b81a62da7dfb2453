// Tax calculation library; its units arrive one per concern.
