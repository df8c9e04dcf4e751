// The screen-reader scenario (scenario.mjs) in Debian's chromium.
import { screenReaderScenario } from './scenario.mjs';

screenReaderScenario('chromium');
