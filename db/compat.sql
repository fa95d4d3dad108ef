-- The few Oracle forms the module's statements keep.
CREATE TABLE IF NOT EXISTS public.dual (dummy varchar(1));
INSERT INTO public.dual VALUES ('X');
CREATE OR REPLACE VIEW vorna.dual AS SELECT dummy FROM public.dual;
