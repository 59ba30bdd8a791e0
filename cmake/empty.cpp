// Lets a layer be declared before it has sources.
