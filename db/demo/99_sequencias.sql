-- Runs after every other demo file: each sequence of the schemas starts past
-- the greatest key that the demo rows hold in the columns it feeds, so the
-- first row a user adds after a reset never takes a key a demo row already
-- has. A sequence only moves forward here.
--
-- The columns a sequence feeds: the single-column primary key of the table
-- named after it (sq_x feeds x, in the same schema), the columns whose default
-- draws from it or that own it, and the columns listed below (a key of
-- another name, or one sequence shared by several tables).
DO $$
DECLARE
  s record;
  c record;
  maior numeric;
  proximo numeric;
BEGIN
  CREATE TEMP TABLE chave_sequencia (sequencia text, tabela text, coluna text) ON COMMIT DROP;
  INSERT INTO chave_sequencia VALUES
    -- payments and bills of titles take their keys from one sequence; a
    -- reversal keeps the keys of the payments it removed, to put them back
    ('vorna_fin.sq_pagamento_titulo', 'vorna_fin.pagamento_fatura', 'id_pagamento_fatura'),
    ('vorna_fin.sq_pagamento_titulo', 'vorna_fin.estorno_pagamento_titulo', 'sequencial_pagamento_titulo'),
    -- title items and transfer items of a batch share one sequence
    ('vorna_fin.sq_item_pagamento_eletronico', 'vorna_fin.item_pagamento_transferencia', 'sequencial_item_pagamento'),
    ('vorna_fin.sq_histor_conciliacao_extrato', 'vorna_fin.historico_conciliacao_extrato', 'id_histor_conciliacao_extrato'),
    ('vorna_fin.sq_execucao_remessa', 'vorna_fin.log_remessa_pagfor', 'id_execucao_remessa'),
    ('vorna_fis.sq_comp_retencao_iva', 'vorna_fis.comprovante_retencao_iva', 'id_relacionamento_retencao_iva'),
    ('vorna_mat.sq_id_armazem', 'vorna_mat.armazem', 'id_armazem'),
    ('vorna_pec.sq_pecuarista_proc_judicial', 'vorna_pec.pecuarista_processo_judicial', 'id_pecuarista_proc_judicial'),
    ('vorna_pec.sq_propriedade_rural_doctos', 'vorna_pec.propriedade_rural_documentos', 'id_propriedade_rural_doctos'),
    ('vorna_ven.sq_categoria_pedido_represent', 'vorna_ven.categoria_pedido_representante', 'id_categoria_pedido_represent'),
    -- registration numbers the setting leaves to the sequence
    ('vorna_rh.sq_codigo_re', 'vorna_rh.funcionario', 'codigo_re'),
    -- an entity's second employee row takes its code from the entities' sequence
    ('vorna_ven.sq_entidade', 'vorna_rh.funcionario', 'codigo_funcionario'),
    -- a coupon's batch number: each send draws one, NFC-e and NF-e from their own
    ('vorna_pdv.sq_numero_lote_nfce', 'vorna_pdv.cupom', 'numero_lote'),
    ('vorna_pdv.sq_numero_lote_nfe', 'vorna_pdv.cupom', 'numero_lote'),
    -- the routing returns' inconsistencies (a name cut to its length)
    ('vorna_ven.sq_retorno_roteirizador_incon', 'vorna_ven.retorno_roteirizador_inconsis', 'id_inconsistencia');

  -- the same-name primary keys
  INSERT INTO chave_sequencia
  SELECT n.nspname || '.' || sq.relname, n.nspname || '.' || t.relname, a.attname
    FROM pg_class sq
    JOIN pg_namespace n ON n.oid = sq.relnamespace
    JOIN pg_class t ON t.relnamespace = n.oid AND t.relkind = 'r' AND t.relname = substr(sq.relname, 4)
    JOIN pg_index i ON i.indrelid = t.oid AND i.indisprimary AND i.indnatts = 1
    JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = i.indkey[0]
   WHERE sq.relkind = 'S' AND sq.relname LIKE 'sq\_%' AND n.nspname LIKE 'vorna%';

  -- defaults that draw from a sequence, and columns that own one
  INSERT INTO chave_sequencia
  SELECT DISTINCT n.nspname || '.' || sq.relname, tn.nspname || '.' || t.relname, a.attname
    FROM pg_depend d
    JOIN pg_class sq ON sq.oid = d.refobjid AND sq.relkind = 'S'
    JOIN pg_namespace n ON n.oid = sq.relnamespace
    JOIN pg_attrdef ad ON d.classid = 'pg_attrdef'::regclass AND ad.oid = d.objid
    JOIN pg_class t ON t.oid = ad.adrelid
    JOIN pg_namespace tn ON tn.oid = t.relnamespace
    JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = ad.adnum
   WHERE n.nspname LIKE 'vorna%';

  FOR s IN SELECT DISTINCT sequencia FROM chave_sequencia LOOP
    maior := NULL;
    FOR c IN SELECT DISTINCT tabela, coluna FROM chave_sequencia WHERE sequencia = s.sequencia LOOP
      EXECUTE format('SELECT greatest($1, (SELECT max(%I) FROM %s))', c.coluna, c.tabela::regclass)
        INTO maior USING maior;
    END LOOP;
    EXECUTE format('SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM %s',
                   s.sequencia::regclass)
      INTO proximo;
    IF maior IS NOT NULL AND maior >= proximo THEN
      PERFORM setval(s.sequencia::regclass, maior::bigint, true);
    END IF;
  END LOOP;
END $$;
