// Imported first by the bundle, so that the shims are in place before any
// viewer code runs.
import { installFileFetch } from './filefetch.js';
import { installIndividualTransforms } from './individualtransforms.js';

installFileFetch(window);
installIndividualTransforms(window);
