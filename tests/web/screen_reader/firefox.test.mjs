// The screen-reader scenario (scenario.mjs) in Debian's firefox.
import { screenReaderScenario } from './scenario.mjs';

screenReaderScenario('firefox');
