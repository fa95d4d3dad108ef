-- The change history of incoming invoices: one row per changed column of an
-- invoice header or of one of its items, with the database user and the
-- server's time. Changes made by the schema owner (loads, maintenance) are
-- not recorded.
CREATE OR REPLACE FUNCTION vorna_mat.trg_historico_alteracao_nf_entrada() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  antes  jsonb := to_jsonb(OLD);
  depois jsonb := to_jsonb(NEW);
  campo  text;
BEGIN
  IF current_user = 'vorna' THEN
    RETURN NEW;
  END IF;
  FOR campo IN SELECT k FROM jsonb_object_keys(depois) k ORDER BY k LOOP
    IF (antes -> campo) IS DISTINCT FROM (depois -> campo) THEN
      INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada, data,
             usuario, nome_tabela, nome_campo, valor_anterior, valor_novo)
      VALUES (nextval('vorna_mat.sq_historico_alteracao_nf_entrada'), NEW.sequencial_nota_entrada,
              localtimestamp(0), upper(session_user), upper(TG_TABLE_NAME), upper(campo),
              left(antes ->> campo, 4000), left(depois ->> campo, 4000));
    END IF;
  END LOOP;
  RETURN NEW;
END $$;
CREATE TRIGGER historico_alteracao_nota_entrada AFTER UPDATE ON vorna_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION vorna_mat.trg_historico_alteracao_nf_entrada();
CREATE TRIGGER historico_alteracao_item_entrada AFTER UPDATE ON vorna_mat.item_entrada
  FOR EACH ROW EXECUTE FUNCTION vorna_mat.trg_historico_alteracao_nf_entrada();
